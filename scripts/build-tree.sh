# shellcheck shell=bash
# Sourced by the scripts that build: keeps every build tree usable by the
# next run, whoever runs it, and leaves nothing running behind the script.

# What the script undoes when it ends, however it ends (an error, Ctrl+C, a
# kill): the functions named by at_exit, the last named first.
EXIT_ACTIONS=()
at_exit() { EXIT_ACTIONS+=("$1"); }
run_exit_actions() {
  local i
  for ((i = ${#EXIT_ACTIONS[@]} - 1; i >= 0; i--)); do "${EXIT_ACTIONS[i]}" || true; done
}
trap run_exit_actions EXIT
# An interrupted run ends here, through the exit actions, with the signal's
# usual status.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Stops with what to do when DIR exists but this user cannot write to it
# (typically a tree made by an earlier run as root).
use_build_tree() {
  local dir=$1
  [ -e "$dir" ] || return 0
  local bad
  bad=$(find "$dir" -maxdepth 1 ! -writable -print -quit 2>/dev/null || true)
  if [ -n "$bad" ] || [ ! -w "$dir" ]; then
    echo "The build tree $dir/ is not writable by $(id -un): it belongs to $(stat -c %U "${bad:-$dir}") (made by an earlier run as that user)." >&2
    echo "Remove it (as its owner or root: rm -rf $(printf '%q' "$dir")) or build elsewhere (BUILD_DIR=another-dir), then run this command again." >&2
    exit 1
  fi
}

# Run as root in a tree that belongs to another user, what this run builds is
# handed to that user when it ends, so that the owner's next run can use it.
BUILT_TREES=()
hand_build_trees_back() {
  [ "$(id -u)" -eq 0 ] || return 0
  BUILD_TREES_OWNER=$(stat -c %u:%g .)
  [ "$BUILD_TREES_OWNER" != "0:0" ] || return 0
  at_exit give_build_trees_back
}
give_build_trees_back() {
  local dir
  for dir in "${BUILT_TREES[@]}"; do
    [ ! -e "$dir" ] || chown -R "$BUILD_TREES_OWNER" "$dir"
  done
}

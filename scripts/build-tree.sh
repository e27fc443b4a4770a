# Sourced by the scripts that build: keeps every build tree usable by the
# next run, whoever runs it.

# Stops with what to do when DIR exists but this user cannot write to it
# (typically a tree made by an earlier run as root).
use_build_tree() {
  local dir=$1
  [ -e "$dir" ] || return 0
  local bad
  bad=$(find "$dir" -maxdepth 1 ! -writable -print -quit 2>/dev/null || true)
  if [ -n "$bad" ] || [ ! -w "$dir" ]; then
    echo "The build tree $dir/ is not writable by $(id -un): it belongs to $(stat -c %U "${bad:-$dir}") (made by an earlier run as that user)." >&2
    echo "Remove it (as its owner or root: rm -rf $dir) or build elsewhere (BUILD_DIR=another-dir), then run this command again." >&2
    exit 1
  fi
}

# Run as root in a tree that belongs to another user, what this run builds is
# handed to that user when it ends, so that the owner's next run can use it.
hand_build_trees_back() {
  [ "$(id -u)" -eq 0 ] || return 0
  local owner
  owner=$(stat -c %u:%g .)
  [ "$owner" != "0:0" ] || return 0
  BUILD_TREES_OWNER=$owner
  trap 'for d in "${BUILT_TREES[@]}"; do [ -e "$d" ] && chown -R "$BUILD_TREES_OWNER" "$d"; done' EXIT
}
BUILT_TREES=()

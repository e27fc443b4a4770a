// Batch throughput of solveur-cli against the floor program, on the same
// million typical lines: the tool writing into a file, the tool writing into a
// pipe that is drained at once (as in `| cat > /dev/null`), and the floor
// writing into a file, run in turn so that all three see the same machine.
// Prints each run, the medians and the ratios of throughputs.
//
//   cli_bench [lines] [rounds]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Short decimals with the mark ".", every verdict, and about one line in a
// hundred that fails (bad text, overflow, invalid operation, wrong mark).
std::string TypicalLines(std::size_t count) {
  std::mt19937_64 random(20240603);
  std::uniform_int_distribution<int> percent(0, 99), whole(-99, 99), small(1, 9), offset(-9, 9),
      places(0, 3);
  const auto decimal = [&] {
    const int digits = places(random);
    std::string text = std::to_string(whole(random));
    if (digits > 0) {
      text += '.';
      for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + small(random) % 10);
    }
    return text;
  };
  const char* failing[] = {"abc\t1\t1", "1e400\t1\t1", "1,5\t2\t3", "1e-310\t1\t0", "1\t1e8\t0"};

  // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on chains of
  // std::string operator+.
  std::string lines;
  lines.reserve(count * 20);
  for (std::size_t i = 0; i < count; ++i) {
    const int p = percent(random);
    if (p < 78) {  // a mix of two real roots and complex roots
      std::string a = decimal();
      if (std::strtod(a.c_str(), nullptr) == 0) a.assign(1, '1');
      lines.append(a).append("\t").append(decimal()).append("\t").append(decimal());
    } else if (p < 90) {  // k·(x + m)²: a double root
      const int k = small(random), m = offset(random);
      lines.append(std::to_string(k)).append("\t").append(std::to_string(2 * k * m));
      lines.append("\t").append(std::to_string(k * m * m));
    } else if (p < 97) {
      lines.append("0\t").append(decimal()).append("\t").append(decimal());
    } else if (p < 99) {
      lines += "0\t0\t0";
    } else {
      lines += failing[i % std::size(failing)];
    }
    lines += '\n';
  }
  return lines;
}

struct Timing {
  double wall;  // seconds
  double cpu;   // user + system seconds
};

// Runs `program` with standard input from the file `input` and standard
// output into the file `output`, or into a pipe read here when `output` is
// empty.
Timing Run(const std::string& program, const std::vector<std::string>& args,
           const std::string& input, const std::string& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  int drain[2] = {-1, -1};
  if (output.empty()) {
    if (::pipe2(drain, O_CLOEXEC) != 0) {
      std::perror("pipe2");
      std::exit(1);
    }
    posix_spawn_file_actions_adddup2(&actions, drain[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  }
  std::vector<std::string> storage = {program};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", program.c_str());
    std::exit(1);
  }
  if (drain[0] >= 0) {
    ::close(drain[1]);
    std::vector<char> sink(std::size_t{1} << 20);
    for (ssize_t got; (got = ::read(drain[0], sink.data(), sink.size())) != 0;) {
      if (got < 0 && errno != EINTR) {
        std::perror("read");
        std::exit(1);
      }
    }
    ::close(drain[0]);
  }
  int status;
  rusage usage;
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", program.c_str());
    std::exit(1);
  }
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A positive count, or nothing: a typo must not run an empty benchmark.
bool ReadCount(const char* text, std::size_t& count) {
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, count);
  return error == std::errc() && stop == end && count > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t lineCount = 1000000;
  std::size_t rounds = 9;
  if (argc > 3 || (argc > 1 && !ReadCount(argv[1], lineCount)) ||
      (argc > 2 && !ReadCount(argv[2], rounds))) {
    std::fprintf(
        stderr,
        "usage: cli_bench [lines] [rounds]   (positive whole numbers; default 1000000 9)\n");
    return 2;
  }

  const auto dir = std::filesystem::temp_directory_path();
  const std::string input = (dir / "solveur-cli-bench-input.txt").string();
  const std::string output = (dir / "solveur-cli-bench-output.txt").string();
  {
    const std::string lines = TypicalLines(lineCount);
    std::ofstream(input, std::ios::binary) << lines;
    std::printf("%zu lines, %.1f MB\n", lineCount, lines.size() / 1e6);
  }

  const std::string tool = SOLVEUR_CLI_PATH, floor = FLOOR_PATH;
  const std::vector<std::string> toolArgs = {"--decimal-mark", "."};
  Run(tool, toolArgs, input, output);  // warm the page cache for both
  Run(floor, {}, input, output);

  // Each round runs the three in a different order, so that none always runs
  // on a warmer machine.
  struct Case {
    const char* name;
    const std::string& program;
    std::vector<std::string> args;
    std::string output;
    std::vector<double> wall, cpu;
  };
  std::vector<Case> cases = {
      {"solveur-cli > file", tool, toolArgs, output, {}, {}},
      {"solveur-cli | pipe", tool, toolArgs, "", {}, {}},
      {"floor > file", floor, {}, output, {}, {}},
  };
  for (std::size_t round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      Case& c = cases[(i + round) % cases.size()];
      const Timing t = Run(c.program, c.args, input, c.output);
      c.wall.push_back(t.wall), c.cpu.push_back(t.cpu);
    }
    std::printf("round %zu:", round + 1);
    for (const Case& c : cases)
      std::printf("   %s %.3f s (cpu %.3f s)", c.name, c.wall.back(), c.cpu.back());
    std::printf("\n");
  }
  std::filesystem::remove(input);
  std::filesystem::remove(output);

  std::vector<double> medians;
  for (const Case& c : cases) {
    medians.push_back(Median(c.wall));
    std::printf("median %-18s %.3f s, %.2f M lines/s (cpu %.3f s)\n", c.name, medians.back(),
                lineCount / medians.back() / 1e6, Median(c.cpu));
  }
  std::printf("throughput ratio solveur-cli > file / floor: %.2f (aim: 1.00 or more)\n",
              medians[2] / medians[0]);
  std::printf("throughput ratio solveur-cli | pipe / > file: %.2f (aim: 0.90 or more)\n",
              medians[0] / medians[1]);
  return 0;
}

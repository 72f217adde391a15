#pragma once
// The game's executable as a child process: its output (stdout and stderr together) read line by
// line as it comes, signals sent to it, its end waited for. Every wait has a deadline.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class SalonProcess {
 public:
  // Starts SALON_EXE with these arguments; started() is false if it could not be.
  explicit SalonProcess(const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<std::string> argv{SALON_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::dup2(fds[1], STDERR_FILENO);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::execv(cargv[0], cargv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    out = fds[0];
  }
  ~SalonProcess() {
    if (pid > 0 && !finished) {
      ::kill(pid, SIGKILL);
      int status;
      ::waitpid(pid, &status, 0);
    }
    if (out >= 0) ::close(out);
  }
  SalonProcess(const SalonProcess&) = delete;
  SalonProcess& operator=(const SalonProcess&) = delete;

  bool started() const { return pid > 0 && out >= 0; }

  // Reads output until a line (one read before included) holds `fragment` (true), or the output
  // ends or time runs out.
  bool WaitForLine(const std::string& fragment, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    size_t from = 0;
    while (true) {
      for (size_t end; (end = output.find('\n', from)) != std::string::npos; from = end + 1)
        if (output.substr(from, end - from).find(fragment) != std::string::npos) return true;
      if (!ReadSome(deadline)) return false;
    }
  }

  // Reads output until the moment comes; returns early (false) once the output has ended.
  bool ReadUntil(std::chrono::steady_clock::time_point moment) {
    while (std::chrono::steady_clock::now() < moment)
      if (!ReadSome(moment)) return std::chrono::steady_clock::now() >= moment;
    return true;
  }

  void Signal(int signal) {
    if (pid > 0 && !finished) ::kill(pid, signal);
  }

  // Waits for the end and reads the rest of the output. The exit code, or 128 + the signal that
  // ended the process, or -1 when it did not end in time (it is then killed).
  int Finish(std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ReadSome(deadline)) {}
    if (pid <= 0) return -1;
    int status = 0;
    while (true) {
      pid_t done = ::waitpid(pid, &status, WNOHANG);
      if (done == pid) break;
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        finished = true;
        return -1;
      }
      ::usleep(10000);
    }
    finished = true;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
  }

  const std::string& Output() const { return output; }

  // Runs to the end: exit code as Finish gives it.
  static int Run(const std::vector<std::string>& args, std::string* output = nullptr) {
    SalonProcess p(args);
    if (!p.started()) return -1;
    int code = p.Finish();
    if (output) *output = p.Output();
    return code;
  }

 private:
  // False at the end of the output or at the deadline.
  bool ReadSome(std::chrono::steady_clock::time_point deadline) {
    if (out < 0) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{out, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buf[4096];
    ssize_t n = ::read(out, buf, sizeof buf);
    if (n <= 0) return false;
    output.append(buf, static_cast<size_t>(n));
    return true;
  }

  pid_t pid = -1;
  int out = -1;
  bool finished = false;
  std::string output;
};

// A fresh folder for one test under the test build's scratch folder.
inline std::filesystem::path SalonTempDir(const std::string& name) {
  const char* base = std::getenv("SALON_TEST_TMP");
  std::filesystem::path dir =
      std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().string()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

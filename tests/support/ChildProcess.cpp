/*
 * Starts a program with one end of a socket pair as its standard input and output, and trades
 * lines with it over the other end. Received bytes gather in `unread_` until they hold a whole
 * line, so one read may serve several `ReadLine` calls. `Finish` clears `pid_`, which keeps the
 * destructor from killing a process that has already been waited for.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
  // Unlike a pipe, a socket can be written to without a signal after its reader has crashed.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::system_error(errno, std::generic_category(), "socketpair");
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this end open, reading would not report the end of the program's output.
  close(ends[1]);
  if (error) {
    close(ends[0]);
    throw std::system_error(error, std::generic_category(), arguments[0]);
  }
  socket_ = ends[0];
}

ChildProcess::~ChildProcess() {
  if (pid_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(socket_);
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string bytes = line + '\n';
  send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::seconds patience) {
  size_t end;
  // With "ab\ncd" at hand this gives "ab" and keeps "cd" for the next call. The patience starts
  // anew with each chunk that arrives.
  while ((end = unread_.find('\n')) == std::string::npos) {
    pollfd readable{socket_, POLLIN};
    if (poll(&readable, 1, static_cast<int>(patience.count()) * 1000) <= 0) return std::nullopt;
    char bytes[4096];
    const ssize_t count = read(socket_, bytes, sizeof bytes);
    if (count <= 0) return std::nullopt;
    unread_.append(bytes, count);
  }
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

int ChildProcess::Finish() {
  // Closes only the writing side: the program sees the end of its input but can still write.
  shutdown(socket_, SHUT_WR);
  int status = 0;
  if (pid_) waitpid(std::exchange(pid_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/*
 * Spawns other programs, either followed through a pipe or let go. Start keeps the pipe's read
 * end, each HasEnded call reaps the child if it can and drains the pipe, and the destructor kills
 * what still runs.
 */
#include "engine/device/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <thread>

namespace engine {
namespace {

/// The program writes to `output`, or to nowhere without one.
std::optional<pid_t> Spawn(std::vector<std::string> arguments, std::optional<int> output) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  }
  // After the opens, since /dev/null would otherwise replace the pipe again.
  if (output) posix_spawn_file_actions_adddup2(&actions, *output, STDOUT_FILENO);
  pid_t id = 0;
  const int error = posix_spawnp(&id, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? std::optional(id) : std::nullopt;
}

}  // namespace

std::unique_ptr<Process> Process::Start(const std::vector<std::string>& arguments) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
  const auto id = Spawn(arguments, ends[1]);
  close(ends[1]);
  if (!id) {
    close(ends[0]);
    return nullptr;
  }
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  return std::unique_ptr<Process>(new Process(*id, ends[0]));
}

bool Process::Launch(const std::vector<std::string>& arguments) {
  const auto id = Spawn(arguments, std::nullopt);
  // Someone must wait for the child, or it stays a zombie once it ends; the thread does so without
  // holding up the caller.
  if (id) std::thread([id] { waitpid(*id, nullptr, 0); }).detach();
  return id.has_value();
}

Process::~Process() {
  // Once reaped, the id may belong to another process, so it must not be signalled.
  if (!ended_) {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }
  close(pipe_);
}

bool Process::HasEnded() {
  if (ended_) return true;
  int status = 0;
  // Waits before reading, so that whatever the program wrote before its end is already in the
  // pipe. 0 means still running; -1 counts as ended without success.
  const pid_t waited = waitpid(id_, &status, WNOHANG);
  ended_ = waited != 0;
  succeeded_ = waited == id_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  char buffer[4096];
  for (ssize_t count; (count = read(pipe_, buffer, sizeof buffer)) > 0;) {
    output_.append(buffer, count);
  }
  return ended_;
}

}  // namespace engine

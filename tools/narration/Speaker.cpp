/*
 * Runs espeak-ng as a child process and turns its outcome into an error text. run does the process
 * work: it connects two pipes, starts the program, feeds it the input, collects its output and
 * waits for it to end. checkVoice uses it to search the program's own voice lists, and speak uses
 * it to write one WAV file. Both look at the error of a run before its exit status.
 */
#include "tools/narration/Speaker.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <vector>

extern char** environ;

namespace qv::tools {
namespace {

// status stays -1 when the program never started, so it means something only once error is empty.
struct Run {
  std::string error;   // the program could not be run at all
  int status = -1;     // its exit status
  std::string output;  // what it wrote on standard output
};

// Runs `args` (args[0] is the program) with `input` on standard input and collects its output.
Run run(std::vector<std::string> args, const std::string& input) {
  Run result;
  // These pointers lead into the strings of args, which must not change until the program is
  // started. The list has to end with a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Index 0 is the reading end and 1 the writing end: we write to in[1] and the child reads in[0];
  // the child writes to out[1] and we read out[0].
  int in[2], out[2];
  if (pipe(in) != 0) return {std::string("cannot make a pipe: ") + std::strerror(errno)};
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return {std::string("cannot make a pipe: ") + std::strerror(errno)};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The child drops the original descriptors once they are duplicated. If it kept in[1], its own
  // standard input would never reach an end.
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so args[0] must be a path. It returns the error number,
  // which is why rc and not errno is turned into text below.
  const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // Our copy of the child's writing end must go, or the reading loop below would wait for ever
  // after the child has finished.
  close(out[1]);
  if (rc != 0) {
    close(in[1]);
    close(out[0]);
    return {"cannot start " + args[0] + ": " + std::strerror(rc)};
  }
  // A program that dies early must not take us with it by SIGPIPE; its exit status tells.
  std::signal(SIGPIPE, SIG_IGN);
  std::size_t done = 0;
  while (done < input.size()) {
    // A pipe may take only part of the text, so done marks where to resume. With SIGPIPE ignored,
    // a dead reader shows up as a failed write and ends the loop.
    const auto n = write(in[1], input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Closing the pipe is what tells the program that the text is complete.
  close(in[1]);
  char buffer[4096];
  for (;;) {
    const auto n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A program ended by a signal has no exit status; -1 makes it count as failed.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // An exit status of 0 would otherwise hide that part of the text was never taken.
  if (done < input.size() && result.status == 0) result.error = "the text could not be handed to " + args[0];
  return result;
}

// Whether a column of espeak-ng's voice list holds `name`: the language column (es-419) or the
// file column (roa/es-419, !v/f3) by its last part.
bool listed(const std::string& list, const std::string& name) {
  std::istringstream lines(list);
  std::string line;
  std::getline(lines, line);  // the heading
  while (std::getline(lines, line)) {
    std::istringstream cols(line);
    std::string priority, language, ageGender, voiceName, file;
    if (!(cols >> priority >> language >> ageGender >> voiceName >> file)) continue;
    const auto slash = file.rfind('/');
    // For "roa/es-419" the slash is at 3, so the part from 4, "es-419", is compared. Without a
    // slash the whole column is.
    if (language == name || file.substr(slash == std::string::npos ? 0 : slash + 1) == name) return true;
  }
  return false;
}

}  // namespace

std::string checkVoice(const Voice& voice) {
  // "es-419+f3" splits at 6 into the voice "es-419" and the variant "f3". The two are looked up in
  // separate lists, the second only when a variant is named.
  const auto plus = voice.name.find('+');
  const auto base = voice.name.substr(0, plus);
  const auto variant = plus == std::string::npos ? std::string{} : voice.name.substr(plus + 1);
  const auto voices = run({voice.program, "--voices"}, "");
  if (!voices.error.empty()) return voices.error;
  if (voices.status != 0) return voice.program + " --voices failed";
  if (base.empty() || !listed(voices.output, base)) return "espeak-ng has no voice '" + base + "'";
  if (!variant.empty()) {
    const auto variants = run({voice.program, "--voices=variant"}, "");
    if (!variants.error.empty()) return variants.error;
    if (!listed(variants.output, variant)) return "espeak-ng has no voice variant '" + variant + "'";
  }
  return {};
}

std::string speak(const Voice& voice, const std::string& text, const std::filesystem::path& wav) {
  const auto r = run({voice.program, "-v", voice.name, "-s", std::to_string(voice.rate), "-p",
                      std::to_string(voice.pitch), "-w", wav.string(), "--stdin"},
                     text + "\n");
  if (!r.error.empty()) return r.error;
  if (r.status != 0)
    return voice.program + " failed for voice '" + voice.name + "' (exit status " + std::to_string(r.status) + ")";
  return {};
}

}  // namespace qv::tools

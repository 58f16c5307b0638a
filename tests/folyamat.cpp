/*
 * Starts a program with pipes on its standard output and error, and on its standard input if there
 * are bytes to send, then gathers what it writes and its exit status. The platform picks one of
 * two versions at compile time: the Windows one serves the pipes with threads, the other with a
 * single poll loop. Both close the parent's copies of the child's pipe ends right after the start,
 * read both outputs to their ends and only then wait for the exit status. If a pipe cannot be
 * made, the result comes back as constructed, with status -1.
 */
#include "folyamat.h"

#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <thread>

namespace {

std::wstring Szeles(std::string const& utf8) {
  if (utf8.empty()) return std::wstring();
  // The first call, with no buffer, returns the length needed and the second fills it. Passing the
  // byte count leaves out a terminator, but a count of 0 makes the call fail, hence the early
  // return above.
  int const n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                      w.data(), n);
  return w;
}

// One argument quoted the way the C runtime splits a command line:
// backslashes are literal unless they precede a quote.
std::wstring Idezett(std::wstring const& arg) {
  std::wstring s = L"\"";
  std::size_t perek = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++perek;
      continue;
    }
    // A run of backslashes is held back until the next character shows what it means. Before a
    // quote it is doubled and one more escapes the quote, so one backslash and a quote become
    // three backslashes and a quote; before any other character the run stays as it is.
    s.append(c == L'"' ? 2 * perek + 1 : perek, L'\\');
    perek = 0;
    s += c;
  }
  // The closing quote follows, so a trailing run is doubled: an argument ending in one backslash
  // ends in two, and the quote still closes it.
  s.append(2 * perek, L'\\');
  return s + L"\"";
}

// A Unix path from the build (the tests run under Wine) names the same file
// through Wine's Z: drive.
std::wstring ProgramUt(std::string const& program) {
  std::wstring ut = Szeles(program);
  if (!ut.empty() && ut[0] == L'/') {
    for (wchar_t& c : ut)
      if (c == L'/') c = L'\\';
    ut = L"Z:" + ut;
  }
  return ut;
}

std::string Beolvas(HANDLE h) {
  std::string s;
  char puffer[65536];
  DWORD n = 0;
  // Once the last write handle of the pipe is closed and its bytes are read, ReadFile fails, and
  // that ends the loop.
  while (ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0)
    s.append(puffer, n);
  return s;
}

}  // namespace

// Writes in pieces of at most 65536 bytes, advancing by what each call accepted. The first failing
// write, as when the child has closed its input, ends it and the rest is dropped.
void Ir(HANDLE h, std::string const& s) {
  std::size_t kiirva = 0;
  DWORD n = 0;
  while (kiirva < s.size() &&
         WriteFile(h, s.data() + kiirva,
                   static_cast<DWORD>(
                       std::min<std::size_t>(s.size() - kiirva, 65536)),
                   &n, nullptr))
    kiirva += n;
}

Futas Futtat(std::string const& program,
             std::vector<std::string> const& argumentumok,
             std::optional<std::string> const& bemenet) {
  Futas futas;
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE kiOlvas, kiIr, hibaOlvas, hibaIr;
  HANDLE beOlvas = nullptr, beIr = nullptr;
  if (!CreatePipe(&kiOlvas, &kiIr, &sa, 0) ||
      !CreatePipe(&hibaOlvas, &hibaIr, &sa, 0) ||
      (bemenet && !CreatePipe(&beOlvas, &beIr, &sa, 0)))
    return futas;
  // The pipes were made inheritable for the child's sake, so our own ends are taken back out. A
  // child holding a copy of the write end of its own input would never see that input end.
  SetHandleInformation(kiOlvas, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(hibaOlvas, HANDLE_FLAG_INHERIT, 0);
  if (bemenet) SetHandleInformation(beIr, HANDLE_FLAG_INHERIT, 0);

  std::wstring const ut = ProgramUt(program);
  std::wstring parancs = Idezett(ut);
  for (std::string const& a : argumentumok)
    parancs += L" " + Idezett(Szeles(a));

  // CreateProcessW may write into the command line, so it gets the modifiable buffer of parancs.
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = bemenet ? beOlvas : GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = kiIr;
  si.hStdError = hibaIr;
  PROCESS_INFORMATION pi{};
  BOOL const indult =
      CreateProcessW(ut.c_str(), parancs.data(), nullptr, nullptr, TRUE, 0,
                     nullptr, nullptr, &si, &pi);
  // While we hold a write end open, Beolvas cannot reach the end of that output. These are closed
  // even if the start failed.
  CloseHandle(kiIr);
  CloseHandle(hibaIr);
  if (bemenet) CloseHandle(beOlvas);
  if (indult) {
    // The pipes are served at once so that none can fill up.
    std::thread hibaSzal([&] { futas.hibak = Beolvas(hibaOlvas); });
    std::thread beSzal([&] {
      if (!bemenet) return;
      // Closing the handle after the last byte is what gives the child its end of input.
      Ir(beIr, *bemenet);
      CloseHandle(beIr);
    });
    futas.kimenet = Beolvas(kiOlvas);
    hibaSzal.join();
    beSzal.join();
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD kod = 0;
    if (GetExitCodeProcess(pi.hProcess, &kod))
      futas.kilepes = static_cast<int>(kod);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  } else if (bemenet)
    CloseHandle(beIr);
  CloseHandle(kiOlvas);
  CloseHandle(hibaOlvas);
  return futas;
}

#else

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

// Serves the pipes at once, so that none can fill up and stall the child:
// writes `bemenet` into `be` (then closes it) while reading `ki` and `hiba`
// to their ends. `be` is -1 when there is nothing to write.
void Kiszolgal(int be, std::string const& bemenet, int ki, int hiba,
               Futas& futas) {
  // poll skips entries with a negative descriptor and reports no events for them, so -1 marks both
  // an input that was not asked for and a pipe already closed.
  pollfd fds[3] = {{ki, POLLIN, 0}, {hiba, POLLIN, 0}, {be, POLLOUT, 0}};
  std::string* cel[2] = {&futas.kimenet, &futas.hibak};
  std::size_t kiirva = 0;
  if (be >= 0 && bemenet.empty()) {
    close(be);
    fds[2].fd = -1;
  }
  char puffer[65536];
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      // Any event counts, not just POLLIN: a hang-up must lead to the read that returns 0 and
      // closes the entry.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t const n = read(fds[i].fd, puffer, sizeof puffer);
      if (n > 0) {
        cel[i]->append(puffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
    if (fds[2].fd < 0 || fds[2].revents == 0) continue;
    ssize_t const n =
        write(fds[2].fd, bemenet.data() + kiirva,
              std::min<std::size_t>(bemenet.size() - kiirva, 65536));
    if (n > 0) kiirva += static_cast<std::size_t>(n);
    // A child that stops reading early closes the pipe: that is no fault.
    if (kiirva == bemenet.size() ||
        (n < 0 && errno != EINTR && errno != EAGAIN)) {
      close(fds[2].fd);
      fds[2].fd = -1;
    }
  }
  // Both outputs can end before all input is sent; what is left is given up.
  if (fds[2].fd >= 0) close(fds[2].fd);
}

}  // namespace

Futas Futtat(std::string const& program,
             std::vector<std::string> const& argumentumok,
             std::optional<std::string> const& bemenet) {
  std::signal(SIGPIPE, SIG_IGN);  // a child that stops reading is no crash
  // The pointers refer to the caller's strings, which are not copied; execv needs the closing
  // null.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string const& a : argumentumok)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int ki[2], hiba[2], be[2] = {-1, -1};
  Futas futas;
  if (pipe(ki) != 0 || pipe(hiba) != 0 || (bemenet && pipe(be) != 0))
    return futas;
  pid_t const pid = fork();
  if (pid == 0) {
    if (bemenet) {
      dup2(be[0], STDIN_FILENO);
      close(be[0]);
      close(be[1]);
    }
    dup2(ki[1], STDOUT_FILENO);
    dup2(hiba[1], STDERR_FILENO);
    close(ki[0]);
    close(ki[1]);
    close(hiba[0]);
    close(hiba[1]);
    // execv returns only on failure. _exit then skips the exit handlers and buffered output copied
    // from the parent, and the caller sees status 127 rather than -1.
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(ki[1]);
  close(hiba[1]);
  if (bemenet) close(be[0]);
  Kiszolgal(be[1], bemenet ? *bemenet : std::string(), ki[0], hiba[0], futas);
  int allapot = 0;
  while (waitpid(pid, &allapot, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal has no exit status, so kilepes stays -1.
  if (WIFEXITED(allapot)) futas.kilepes = WEXITSTATUS(allapot);
  return futas;
}

#endif  // _WIN32

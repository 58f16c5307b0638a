#include "folyamat.h"

#ifdef _WIN32

#include <windows.h>

#include <thread>

namespace {

std::wstring Szeles(std::string const& utf8) {
  if (utf8.empty()) return std::wstring();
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
    s.append(c == L'"' ? 2 * perek + 1 : perek, L'\\');
    perek = 0;
    s += c;
  }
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
  while (ReadFile(h, puffer, sizeof puffer, &n, nullptr) && n > 0)
    s.append(puffer, n);
  return s;
}

}  // namespace

Futas Futtat(std::string const& program,
             std::vector<std::string> const& argumentumok) {
  Futas futas;
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE kiOlvas, kiIr, hibaOlvas, hibaIr;
  if (!CreatePipe(&kiOlvas, &kiIr, &sa, 0) ||
      !CreatePipe(&hibaOlvas, &hibaIr, &sa, 0))
    return futas;
  SetHandleInformation(kiOlvas, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(hibaOlvas, HANDLE_FLAG_INHERIT, 0);

  std::wstring const ut = ProgramUt(program);
  std::wstring parancs = Idezett(ut);
  for (std::string const& a : argumentumok) parancs += L" " + Idezett(Szeles(a));

  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  si.hStdOutput = kiIr;
  si.hStdError = hibaIr;
  PROCESS_INFORMATION pi{};
  BOOL const indult = CreateProcessW(ut.c_str(), parancs.data(), nullptr,
                                     nullptr, TRUE, 0, nullptr, nullptr, &si,
                                     &pi);
  CloseHandle(kiIr);
  CloseHandle(hibaIr);
  if (indult) {
    // Both pipes are read at once so that neither can fill up.
    std::thread hibaSzal([&] { futas.hibak = Beolvas(hibaOlvas); });
    futas.kimenet = Beolvas(kiOlvas);
    hibaSzal.join();
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD kod = 0;
    if (GetExitCodeProcess(pi.hProcess, &kod))
      futas.kilepes = static_cast<int>(kod);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(kiOlvas);
  CloseHandle(hibaOlvas);
  return futas;
}

#else

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Reads both pipes to their ends at once, so that neither can fill up and
// stall the child.
void Olvas(int ki, int hiba, Futas& futas) {
  pollfd fds[2] = {{ki, POLLIN, 0}, {hiba, POLLIN, 0}};
  std::string* cel[2] = {&futas.kimenet, &futas.hibak};
  int nyitott = 2;
  char puffer[65536];
  while (nyitott > 0) {
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t const n = read(fds[i].fd, puffer, sizeof puffer);
      if (n > 0) {
        cel[i]->append(puffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --nyitott;
      }
    }
  }
}

}  // namespace

Futas Futtat(std::string const& program,
             std::vector<std::string> const& argumentumok) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string const& a : argumentumok)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int ki[2], hiba[2];
  Futas futas;
  if (pipe(ki) != 0 || pipe(hiba) != 0) return futas;
  pid_t const pid = fork();
  if (pid == 0) {
    dup2(ki[1], STDOUT_FILENO);
    dup2(hiba[1], STDERR_FILENO);
    close(ki[0]);
    close(ki[1]);
    close(hiba[0]);
    close(hiba[1]);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(ki[1]);
  close(hiba[1]);
  Olvas(ki[0], hiba[0], futas);
  int allapot = 0;
  while (waitpid(pid, &allapot, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(allapot)) futas.kilepes = WEXITSTATUS(allapot);
  return futas;
}

#endif  // _WIN32

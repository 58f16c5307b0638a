#include "folyamat.h"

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

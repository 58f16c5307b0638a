#include "memoria.h"

#include <cstdint>
#include <cstdlib>  // also tells which C library this is

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int kMiB = 1 << 20;

// Marks the heap from `eleje` to its current end for transparent huge
// pages, so that the kernel faults it in 2 MiB at a time. Where huge pages
// are off, the mark is ignored; nothing else changes.
void NagyLapokra(void* eleje) {
  auto const lap = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  std::uintptr_t const tol =
      (reinterpret_cast<std::uintptr_t>(eleje) + lap - 1) & ~(lap - 1);
  auto const ig = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // A block the allocator had to map elsewhere is not in the heap.
  if (ig > tol) madvise(reinterpret_cast<void*>(tol), ig - tol, MADV_HUGEPAGE);
}

}  // namespace

void NagyLapokatKer(void* eleje, std::size_t bajt) {
  constexpr std::uintptr_t kNagyLap = std::uintptr_t{2} << 20;
  auto const tol = (reinterpret_cast<std::uintptr_t>(eleje) + kNagyLap - 1) &
                   ~(kNagyLap - 1);
  std::uintptr_t const ig =
      (reinterpret_cast<std::uintptr_t>(eleje) + bajt) & ~(kNagyLap - 1);
  if (ig > tol) madvise(reinterpret_cast<void*>(tol), ig - tol, MADV_HUGEPAGE);
}

void MemoriaHangolas() {
  // Faulting in fresh pages one by one took most of the run time on big
  // inputs (a virtual machine makes each fault dear). Blocks below 32 MiB
  // come from the heap, and freed ones stay there for reuse instead of going
  // back to the system.
  mallopt(M_MMAP_THRESHOLD, 32 * kMiB);
  mallopt(M_TRIM_THRESHOLD, 256 * kMiB);
  // The heap grows in steps of 64 MiB of address space (pages are only
  // used when touched); the first step is taken now and marked.
  mallopt(M_TOP_PAD, 64 * kMiB);
  void* const elso = std::malloc(kMiB);
  if (elso == nullptr) return;
  NagyLapokra(elso);
  std::free(elso);
}

#else

void NagyLapokatKer(void* /*eleje*/, std::size_t /*bajt*/) {}

void MemoriaHangolas() {}

#endif

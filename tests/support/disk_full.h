#pragma once

#include <signal.h>
#include <sys/resource.h>

// While alive, every write that would make a file longer fails with EFBIG,
// the way a full disk refuses it; works for root too, unlike permissions.
class DiskFullScope {
 public:
  DiskFullScope() {
    previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit full = previous_;
    full.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~DiskFullScope() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    ::signal(SIGXFSZ, previousSignal_);
  }
  DiskFullScope(const DiskFullScope&) = delete;
  DiskFullScope& operator=(const DiskFullScope&) = delete;

 private:
  rlimit previous_{};
  sighandler_t previousSignal_ = SIG_DFL;
};

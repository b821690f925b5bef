// Makes a test held by file permissions even when it runs with every right (root): while the
// object lives, the calling thread gives up the right to pass over read, write and search
// permissions, and takes it back when the object goes. Other threads keep their rights.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmora::test {

class ObeyPermissions {
  public:
    ObeyPermissions() {
        if (::syscall(SYS_capget, &header_, kept_) != 0) return;
        __user_cap_data_struct dropped[2] = {kept_[0], kept_[1]};
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~ObeyPermissions() {
        if (dropped_) (void)::syscall(SYS_capset, &header_, kept_);
    }
    ObeyPermissions(const ObeyPermissions&) = delete;
    ObeyPermissions& operator=(const ObeyPermissions&) = delete;

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept_[2] = {};
    bool dropped_ = false;
};

}  // namespace velmora::test

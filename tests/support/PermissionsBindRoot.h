#pragma once

#include <linux/capability.h>

namespace testing_support {

// While alive, file permissions stop this thread even when it runs as root:
// the capabilities that let root read and write past them are taken out of
// its effective set, and given back when the object goes. For a process
// without them this changes nothing. Throws std::runtime_error when the
// system refuses, so that a test fails rather than passing unchecked.
class PermissionsBindRoot {
public:
    PermissionsBindRoot();
    ~PermissionsBindRoot();
    PermissionsBindRoot(const PermissionsBindRoot&) = delete;
    PermissionsBindRoot& operator=(const PermissionsBindRoot&) = delete;

private:
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
};

// Whether this thread may access `path` in `mode` (R_OK, W_OK) as things
// stand, capabilities counted: unlike access(), which lets root pass.
bool mayAccess(const char* path, int mode);

}  // namespace testing_support

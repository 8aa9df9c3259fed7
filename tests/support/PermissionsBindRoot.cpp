/*
 * Takes this thread's file-permission bypass capabilities away and gives them back through raw
 * capget and capset system calls. The constructor saves every capability word, clears the two
 * bypass bits from the effective set of a copy and applies that copy. The destructor applies the
 * saved words unchanged.
 */
#include "support/PermissionsBindRoot.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {
namespace {

// Both capability numbers are below 32, so they lie in the first data word, the only one changed.
constexpr unsigned PermissionBypasses = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

__user_cap_header_struct thisThread()
{
    // Version 3 works with two 32-bit data words; pid 0 names the calling thread.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

}  // namespace

PermissionsBindRoot::PermissionsBindRoot()
{
    __user_cap_header_struct header = thisThread();
    if (::syscall(SYS_capget, &header, saved_) != 0)
        throw std::runtime_error(std::string("capget: ") + std::strerror(errno));
    __user_cap_data_struct bound[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(bound, saved_, sizeof bound);
    bound[0].effective &= ~PermissionBypasses;
    if (::syscall(SYS_capset, &header, bound) != 0)
        throw std::runtime_error(std::string("capset: ") + std::strerror(errno));
}

PermissionsBindRoot::~PermissionsBindRoot()
{
    // The permitted set was left whole, so raising the effective set back
    // cannot be refused.
    __user_cap_header_struct header = thisThread();
    ::syscall(SYS_capset, &header, saved_);
}

bool mayAccess(const char* path, int mode)
{
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS) == 0;
}

}  // namespace testing_support

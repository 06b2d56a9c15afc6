/*
 * Reads the calling thread's Linux capabilities, clears the two that override file permissions and
 * writes the set back; if the read fails, nothing changes.
 */
#include "tests/support/FilePermissions.h"

#include <array>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace parvelo::test {

void obeyFilePermissions()
{
    // Process id 0 means the calling thread, so threads already running keep their powers.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    if (syscall(SYS_capget, &header, powers.data()) != 0)
        return;
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        powers[CAP_TO_INDEX(power)].effective &= ~CAP_TO_MASK(power);
    syscall(SYS_capset, &header, powers.data());
}

} // namespace parvelo::test

/*
 * Asks glibc to release free heap memory; elsewhere it does nothing.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>

namespace Ovyn::Memory {

void Trim() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Ovyn::Memory

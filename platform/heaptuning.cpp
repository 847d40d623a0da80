#include "heaptuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void ReturnLargeBlocksToTheSystem()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_ARENA_MAX)
    // A fixed threshold: by default it rises to the largest block freed so
    // far, after which image-sized buffers stay in the heap once freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

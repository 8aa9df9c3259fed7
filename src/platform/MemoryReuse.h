#pragma once

namespace platform {

// The picture windows read a picture of up to a megabyte afresh at every
// pick, and a window's lists may hold thousands of items. By default the C
// library hands memory blocks that large back to the system as soon as they
// are freed and has the system map them anew at the next use, which costs
// more than reading the picture. This keeps freed memory in the process for
// reuse instead. Called once, before the first window opens.
void keepFreedMemoryForReuse();

}  // namespace platform

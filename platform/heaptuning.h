#pragma once

// Makes the C library give large freed blocks (decoded images, scratch
// pictures, icon data) back to the system at once and keeps the few helper
// threads on the main heap, so that short-lived buffers do not stay in the
// program's memory. Does nothing where the C library has no such settings.
void ReturnLargeBlocksToTheSystem();

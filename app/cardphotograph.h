#pragma once

#include "tpicture.h"

#include <future>

// The card photograph, decoded on another thread beside the rest of the
// start-up.

// The size the board shows the photograph at, in device-independent pixels.
QSize CardPhotographShownSize();

// Starts decoding the photograph for the application's pixel ratio. Meant for
// the moment the application object can first read images, before it has
// finished starting; later calls do nothing.
void PreloadCardPhotograph();

// The photograph decoded for `largestShown` device pixels: the preloaded one
// when it was decoded for that size, otherwise a new decode.
std::future<TPicture::DecodedFile> DecodeCardPhotograph(const QSize &largestShown);

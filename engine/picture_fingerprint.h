// A digest of everything the front end draws from a world: which objects are
// active, where they are, and every sprite, image, raw image, text and
// canvas on them. Two equal digests mean the same picture.
#pragma once

namespace engine {

class World;

// Return the digest of what world shows now.
unsigned long long PictureFingerprint(const World& world);

}  // namespace engine

// A digest of everything the front end draws from a world: which objects are
// active, where they are, and every sprite, image, raw image, text and
// canvas on them. Two equal digests mean the same picture.
#pragma once

namespace engine {

class Component;
class World;

// Return the digest of what world shows now.
unsigned long long PictureFingerprint(const World& world);

// Return the digest of what one drawn component (a sprite, image, raw image
// or text) shows where it stands now, folded into seed: a renderer keeps a
// picture of what lies under a shade while the digests of all of it stay.
unsigned long long DrawnFingerprint(const Component& drawn, unsigned long long seed);

}  // namespace engine

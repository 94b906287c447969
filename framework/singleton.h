#pragma once

#include "engine/singleton.h"

namespace Quorvel {

// The framework's base for scene components of which one instance is wanted.
template <class T>
using Singleton = engine::Singleton<T>;

}  // namespace Quorvel

# The browser build (Emscripten): only the game's libraries and platform/web.
# The texts and sounds the native build makes are packed as they are, so the
# tools that make them are not built again for the browser.
set(MATCHSTICK_NATIVE_RESOURCES ${CMAKE_SOURCE_DIR}/build/default/generated/resources
  CACHE PATH "The generated resources of a native build (texts, sounds)")

# nlohmann-json is header-only: Debian's headers are used where they are,
# seen through a folder of their own so no other system header comes along.
set(web_json ${CMAKE_BINARY_DIR}/web-json)
file(MAKE_DIRECTORY ${web_json}/include)
file(CREATE_LINK /usr/include/nlohmann ${web_json}/include/nlohmann SYMBOLIC)
file(WRITE ${web_json}/nlohmann_jsonConfig.cmake
  "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
  "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_json}/include)\n"
  "endif()\n")
file(WRITE ${web_json}/nlohmann_jsonConfigVersion.cmake
  "set(PACKAGE_VERSION 3.11)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
set(nlohmann_json_DIR ${web_json} CACHE PATH "" FORCE)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# libc++ 13 has coroutines only as <experimental/coroutine>: our <coroutine>
# names them as the standard does.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat)
# The compiler warns that it will want std::coroutine_traits, which a newer
# library has; this one has only the experimental name.
add_compile_options(-Wno-deprecated-experimental-coroutine)

set(MATCHSTICK_SUBDIRS
  engine board/core framework/config progress presentation framework platform/services
  board game menus scenes platform/web)

# The game catches exceptions (damaged files, failed writes): the browser
# build keeps them on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

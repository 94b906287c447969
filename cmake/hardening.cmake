# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: fortified calls, the stack protector, format checks, and a
# read-only relocation table bound at start (relro, bindnow). Optimised builds
# without sanitizers take them; their -O and -g stay the presets' own.
option(MATCHSTICK_HARDENING "Build with dpkg-buildflags' hardening flags" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(MATCHSTICK_HARDENING AND DPKG_BUILDFLAGS AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-[Og]|^-ffile-prefix-map=")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    list(APPEND MATCHSTICK_HARDENING_FLAGS ${flags})
  endforeach()
  message(STATUS "Hardening: ${MATCHSTICK_HARDENING_FLAGS}")
endif()

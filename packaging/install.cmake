# What the installed game brings beside its program and resources: the desktop
# entry, the icon, the AppStream metainfo, the man page, and in the package's
# doc folder the licence (as Debian's copyright file) and the changelog.
include(GNUInstallDirs)

set(MATCHSTICK_APP_ID com.quorvel.matchstick CACHE STRING "Reverse-DNS id of the desktop entry and the metainfo")
set(MATCHSTICK_HOMEPAGE "https://play.google.com/store/apps/details?id=com.quorvel.matchstick"
    CACHE STRING "The game's web page, for the metainfo")
set(MATCHSTICK_SCREENSHOTS_URL "https://quorvel.example/matchstick/screenshots"
    CACHE STRING "Web folder of the screenshots the metainfo names (home.png, equation.png, clear.png)")
set(MATCHSTICK_PACKAGE_MAINTAINER "Matchstick developers <matchstick@quorvel.example>"
    CACHE STRING "Maintainer of the Debian package, \"Name <address>\"")
set(MATCHSTICK_DEBIAN_VERSION ${PROJECT_VERSION}-1)

set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${MATCHSTICK_APP_ID}.metainfo.xml.in
               ${packaging_out}/${MATCHSTICK_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian.in ${packaging_out}/changelog.Debian @ONLY)

# Debian wants both compressed, without a time stamp in the gzip header.
add_custom_command(
  OUTPUT ${packaging_out}/changelog.Debian.gz
  COMMAND gzip -9nf -k ${packaging_out}/changelog.Debian
  DEPENDS ${packaging_out}/changelog.Debian
  VERBATIM)
set(packaging_files ${packaging_out}/changelog.Debian.gz)

# The man page is made from --help with help2man; a build without it (such as
# the play command's) has no man page, nor do the sanitizer builds, which are
# never packaged.
find_program(HELP2MAN help2man)
if(HELP2MAN AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_custom_command(
    OUTPUT ${packaging_out}/matchstick.6.gz
    COMMAND ${HELP2MAN} --no-info --section=6 --no-discard-stderr
            --include=${CMAKE_SOURCE_DIR}/packaging/matchstick.h2m --output=${packaging_out}/matchstick.6
            $<TARGET_FILE:matchstick>
    COMMAND gzip -9nf ${packaging_out}/matchstick.6
    DEPENDS matchstick ${CMAKE_SOURCE_DIR}/packaging/matchstick.h2m
    COMMENT "Writing the man page from matchstick --help"
    VERBATIM)
  list(APPEND packaging_files ${packaging_out}/matchstick.6.gz)
  install(FILES ${packaging_out}/matchstick.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no man page")
endif()
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MATCHSTICK_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/matchstick.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_out}/${MATCHSTICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${packaging_out}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/matchstick)

# The desktop entry and the metainfo checked as desktops and software centres
# read them (the metainfo without the network: its addresses are not fetched).
if(MATCHSTICK_BUILD_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME Packaging.DesktopEntryIsValid
             COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/${MATCHSTICK_APP_ID}.desktop)
  endif()
  if(APPSTREAMCLI)
    add_test(NAME Packaging.MetainfoIsValid
             COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${packaging_out}/${MATCHSTICK_APP_ID}.metainfo.xml)
  endif()
endif()

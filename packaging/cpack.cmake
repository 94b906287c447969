# The Debian package of the game, made from the normal build:
#   cmake --build --preset default && (cd build/default && cpack -G DEB)
# It holds what the install rules put under the prefix: the program in
# /usr/games, its resources, the desktop entry, icon, metainfo, man page, and
# the copyright file and changelog (packaging/install.cmake).
set(CPACK_PACKAGE_NAME matchstick)
set(CPACK_PACKAGE_VENDOR "${MATCHSTICK_COMPANY}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of moving, adding and taking away matches")
# Debian's long description: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Each stage lays out a figure of matchsticks and asks you to move, add or
remove an exact number of them: a grid of exactly so many squares, rows of
triangles, a true equation in seven-segment digits, or a number. Three
hundred stages in six levels, a puzzle of the day, hints, English and
Japanese texts, music and sound.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MATCHSTICK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MATCHSTICK_HOMEPAGE}")
# The libraries the program links come from dpkg-shlibdeps; the font that
# covers Japanese is found at run time through fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_GENERATOR DEB)
include(CPack)

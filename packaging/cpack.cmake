# The Debian package of the game, made from the normal build:
#   cmake --build --preset default && (cd build/default && cpack -G DEB)
# It holds what the install rules put under the prefix: the program, its
# resources, the desktop entry and the icon.
set(CPACK_PACKAGE_NAME matchstick)
set(CPACK_PACKAGE_VENDOR "${MATCHSTICK_COMPANY}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Matchstick puzzles: move, add or take away matches to solve each stage")
set(CPACK_PACKAGE_DESCRIPTION
    "Three hundred stages of matchstick puzzles: squares, triangles, equations and numbers, with hints, in English and Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Matchstick developers <games@localhost>")
# The libraries the program links come from dpkg-shlibdeps; the font that
# covers Japanese is found at run time through fontconfig.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_GENERATOR DEB)
include(CPack)

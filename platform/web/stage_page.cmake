# Put the built game and its page into one folder a static host serves:
#   cmake -DBUILT=dir -DPAGE=dir -DICON=file -DOUT=dir -P stage_page.cmake
# The service worker is named after the build's files, so a new build
# brings a new cache.
file(MAKE_DIRECTORY ${OUT})
set(hash_input "")
foreach(name matchstick.js matchstick.wasm matchstick.data)
  file(COPY ${BUILT}/${name} DESTINATION ${OUT})
  file(SHA256 ${BUILT}/${name} sum)
  string(APPEND hash_input ${sum})
endforeach()
foreach(name index.html shell.js manifest.webmanifest)
  file(COPY ${PAGE}/${name} DESTINATION ${OUT})
  file(SHA256 ${PAGE}/${name} sum)
  string(APPEND hash_input ${sum})
endforeach()
configure_file(${ICON} ${OUT}/icon.svg COPYONLY)
string(SHA256 build ${hash_input})
string(SUBSTRING ${build} 0 16 build)
file(READ ${PAGE}/sw.js worker)
string(REPLACE "@BUILD@" ${build} worker "${worker}")
file(WRITE ${OUT}/sw.js "${worker}")

# Put the built game and its page into one folder a static host serves:
#   cmake -DBUILT=dir -DPAGE=dir -DICONS=dir -DOUT=dir -P stage_page.cmake
# The service worker and the page's file names are marked with the build's
# files, so a new build brings a new cache and new names; the worker keeps
# every file put here (its list is made here).
file(MAKE_DIRECTORY ${OUT})
set(hash_input "")
set(names "")
macro(stage_files from)
  foreach(name ${ARGN})
    file(COPY ${from}/${name} DESTINATION ${OUT})
    file(SHA256 ${from}/${name} sum)
    string(APPEND hash_input ${sum})
    list(APPEND names ${name})
  endforeach()
endmacro()
stage_files(${BUILT} matchstick.js matchstick.wasm matchstick.data matchstick_worker.js matchstick_worker.wasm)
stage_files(${PAGE} shell.js manifest.webmanifest)
stage_files(${ICONS} icon.svg icon-192.png icon-512.png)
file(SHA256 ${PAGE}/index.html sum)
string(APPEND hash_input ${sum})
string(SHA256 build ${hash_input})
string(SUBSTRING ${build} 0 16 build)
# The page's address keeps its name; every other file has the build's.
set(files "'./', 'index.html'")
foreach(name ${names})
  string(APPEND files ", '${name}?build=${build}'")
endforeach()
file(READ ${PAGE}/sw.js worker)
string(REPLACE "@BUILD@" ${build} worker "${worker}")
string(REPLACE "'@FILES@'" "${files}" worker "${worker}")
file(WRITE ${OUT}/sw.js "${worker}")
# The page asks for its files under the build's name.
file(READ ${PAGE}/index.html page)
string(REPLACE "@BUILD@" ${build} page "${page}")
file(WRITE ${OUT}/index.html "${page}")

# What every target of the web build shares. Exceptions are caught: the engine and its tests throw
# and catch them, and Emscripten leaves catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's JavaScript optimiser, run when a program is linked, loads Debian's acorn from
# /usr/share/nodejs, which only Debian's own Node searches by itself.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# The test programs run under Node. Emscripten's loader fetches the .wasm with fetch() wherever
# that exists, and Node's fetch() reads no files: without it the loader reads the file itself.
find_program(IKT_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${IKT_NODE} --no-experimental-fetch)

include(${CMAKE_CURRENT_LIST_DIR}/web_site.cmake)

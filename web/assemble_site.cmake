# Makes the site folder afresh from the build's list of its files, so that a file dropped from the
# list leaves it too: copies each file, writes the page with a script tag for each program and a
# preload of its module, then the service worker with the list of what is there.
# cmake -DINPUTS=<site_inputs.cmake> -P assemble_site.cmake; INPUTS sets SITE_DIR, ENTRIES
# ("folder|file", folder empty for the top), SCRIPTS, INDEX_TEMPLATE, SERVICE_WORKER_TEMPLATE and
# VERSION.
include(${INPUTS})

file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
foreach(entry IN LISTS ENTRIES)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} folder)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${entry}" ${bar} -1 file)
  file(COPY ${file} DESTINATION ${SITE_DIR}/${folder})
endforeach()

set(tags)
set(preloads)
foreach(script IN LISTS SCRIPTS)
  list(APPEND tags "  <script src=\"${script}\" defer></script>")
  # The module is fetched while the script still loads; the script's own fetch of it (same
  # origin, same credentials) then takes the preloaded response.
  cmake_path(REPLACE_EXTENSION script LAST_ONLY .wasm OUTPUT_VARIABLE module)
  list(APPEND preloads
       "  <link rel=\"preload\" href=\"${module}\" as=\"fetch\" type=\"application/wasm\" crossorigin>")
endforeach()
list(JOIN tags "\n" IKT_SITE_SCRIPT_TAGS)
list(JOIN preloads "\n" IKT_SITE_PRELOAD_TAGS)
configure_file(${INDEX_TEMPLATE} ${SITE_DIR}/index.html @ONLY)

include(${CMAKE_CURRENT_LIST_DIR}/write_service_worker.cmake)

# The site: <build>/site, a static folder that any web server can serve. Any folder of the build
# puts files into it with ikt_site_files() and programs with ikt_site_program(); the target `site`
# assembles it once the whole build is read (web/assemble_site.cmake), with the page and the
# service worker's list of every file.
set(IKT_SITE_DIR ${PROJECT_BINARY_DIR}/site)

# ikt_site_files([DESTINATION folder] FILES file... [DEPENDS target...]): files copied into the
# site, or into a folder of it; files made by the build name the targets that make them.
function(ikt_site_files)
  cmake_parse_arguments(ARG "" "DESTINATION" "FILES;DEPENDS" ${ARGN})
  foreach(file IN LISTS ARG_FILES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY IKT_SITE_ENTRIES "${ARG_DESTINATION}|${file}")
    set_property(GLOBAL APPEND PROPERTY IKT_SITE_DEPENDS ${file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY IKT_SITE_DEPENDS ${ARG_DEPENDS})
endfunction()

# ikt_site_program(target): an Emscripten program in the site, its .js and its .wasm at the top,
# and a script tag for it in the page, in the order programs are added.
function(ikt_site_program target)
  set(js $<TARGET_FILE:${target}>)
  set(wasm $<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.wasm)
  set_property(GLOBAL APPEND PROPERTY IKT_SITE_ENTRIES "|${js}" "|${wasm}")
  set_property(GLOBAL APPEND PROPERTY IKT_SITE_SCRIPTS $<TARGET_FILE_NAME:${target}>)
  set_property(GLOBAL APPEND PROPERTY IKT_SITE_DEPENDS ${target} ${js})
endfunction()

# The target `site`, made when the top folder has been read, so that every folder has added its
# files whichever order they are read in.
function(ikt_site_target)
  get_property(entries GLOBAL PROPERTY IKT_SITE_ENTRIES)
  get_property(scripts GLOBAL PROPERTY IKT_SITE_SCRIPTS)
  get_property(depends GLOBAL PROPERTY IKT_SITE_DEPENDS)
  set(web ${PROJECT_SOURCE_DIR}/web)
  set(inputs ${PROJECT_BINARY_DIR}/site_inputs.cmake)
  file(GENERATE OUTPUT ${inputs} CONTENT "set(SITE_DIR \"${IKT_SITE_DIR}\")
set(ENTRIES \"${entries}\")
set(SCRIPTS \"${scripts}\")
set(INDEX_TEMPLATE \"${web}/site/index.html.in\")
set(SERVICE_WORKER_TEMPLATE \"${web}/site/service-worker.js.in\")
set(VERSION \"${PROJECT_VERSION}\")
")
  add_custom_command(
    OUTPUT ${IKT_SITE_DIR}/service-worker.js
    COMMAND ${CMAKE_COMMAND} -DINPUTS=${inputs} -P ${web}/assemble_site.cmake
    DEPENDS ${depends} ${inputs} ${web}/assemble_site.cmake ${web}/write_service_worker.cmake
            ${web}/site/index.html.in ${web}/site/service-worker.js.in
    COMMENT "Assembling the site in ${IKT_SITE_DIR}"
    VERBATIM)
  add_custom_target(site ALL DEPENDS ${IKT_SITE_DIR}/service-worker.js)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL ikt_site_target)

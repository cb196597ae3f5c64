# The web zip, made by cpack as `cpack --preset web` makes it: one folder ikt-kviz-<version>-web
# holding every file of the site, byte for byte, and nothing else.
# cmake -DCPACK=... -DBUILD_DIR=... -DSITE_DIR=... -DVERSION=... -DOUT=... -P check_zip.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
set(name ikt-kviz-${VERSION}-web)
file(GLOB zips ${OUT}/*.zip)
if(NOT zips STREQUAL "${OUT}/${name}.zip")
  message(FATAL_ERROR "cpack made ${zips}, not ${OUT}/${name}.zip")
endif()

file(MAKE_DIRECTORY ${OUT}/unpacked)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${OUT}/${name}.zip
                WORKING_DIRECTORY ${OUT}/unpacked RESULT_VARIABLE status)
file(GLOB top RELATIVE ${OUT}/unpacked ${OUT}/unpacked/*)
if(NOT status EQUAL 0 OR NOT top STREQUAL name)
  message(FATAL_ERROR "The zip does not unpack to the one folder ${name}: ${top}")
endif()

file(GLOB_RECURSE expected LIST_DIRECTORIES false RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
file(GLOB_RECURSE packed LIST_DIRECTORIES false RELATIVE ${OUT}/unpacked/${name}
     ${OUT}/unpacked/${name}/*)
list(SORT expected)
list(SORT packed)
if(NOT packed STREQUAL expected OR expected STREQUAL "")
  message(FATAL_ERROR "The zip holds\n  ${packed}\nthe site\n  ${expected}")
endif()
foreach(file IN LISTS expected)
  file(SHA256 ${SITE_DIR}/${file} site_hash)
  file(SHA256 ${OUT}/unpacked/${name}/${file} zip_hash)
  if(NOT site_hash STREQUAL zip_hash)
    message(FATAL_ERROR "${file} in the zip differs from the site's")
  endif()
endforeach()

# Writes SITE_DIR/service-worker.js from SERVICE_WORKER_TEMPLATE: the list of every file in the
# folder, and a cache name made of VERSION and a digest of the files' names and contents, so that
# any change to the site is a new cache. Included by assemble_site.cmake; run by itself (with -D
# for the three) it lists a folder changed by hand.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)

# The folder's own address is the page too; the worker itself is kept by the browser.
set(IKT_SITE_FILES "  './',")
set(digest_input)
foreach(file IN LISTS files)
  # Written into a string literal as they are: names that would need quoting are refused.
  if(NOT file MATCHES "^[A-Za-z0-9._/-]+$")
    message(FATAL_ERROR "The site cannot list ${file}: a name of letters, digits, . _ - only")
  endif()
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND digest_input "${file} ${hash}\n")
  string(APPEND IKT_SITE_FILES "\n  '${file}',")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 16 digest)
set(IKT_SITE_CACHE ikt-kviz-${VERSION}-${digest})
configure_file(${SERVICE_WORKER_TEMPLATE} ${SITE_DIR}/service-worker.js @ONLY)

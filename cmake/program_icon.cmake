# The program's icon files, made at build time from the PNGs in packaging/icons by
# packaging/icons/make-window-icon, so that no generated picture is kept in the sources.
# Debian's python3 (the build's packages bring it in) before any other on the PATH.
find_program(IKT_PYTHON python3 HINTS /usr/bin REQUIRED)

set(IKT_ICON_TOOL ${PROJECT_SOURCE_DIR}/packaging/icons/make-window-icon)
set(IKT_ICON_PNGS)
foreach(side 16 32 48 64 128 256)
  list(APPEND IKT_ICON_PNGS ${PROJECT_SOURCE_DIR}/packaging/icons/hu.iktkviz.IktKviz-${side}.png)
endforeach()

# ikt_program_icon(HEADER <file>) writes the window icon's 16, 32 and 48 px pixels as a C++
# header; ikt_program_icon(ICO <file>) writes a Windows icon file of every size, for the
# program's icon resource. Either is a build rule: list <file> among a target's sources.
function(ikt_program_icon kind output)
  if(kind STREQUAL "HEADER")
    set(option --header)
  elseif(kind STREQUAL "ICO")
    set(option --ico)
  else()
    message(FATAL_ERROR "ikt_program_icon: HEADER or ICO, not ${kind}")
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${IKT_PYTHON} ${IKT_ICON_TOOL} ${option} ${output} ${IKT_ICON_PNGS}
    DEPENDS ${IKT_ICON_TOOL} ${IKT_ICON_PNGS}
    COMMENT "Making the program's icon: ${output}"
    VERBATIM)
endfunction()

# Writes the Debian package's copyright file, in Debian's machine-readable format, from LICENSE:
# the code under MIT, the question bank's texts under CC BY 4.0, each licence's text in full.
#
#   cmake -DLICENSE=LICENSE -DOUTPUT=copyright -P copyright.cmake
file(READ ${LICENSE} text)
# LICENSE holds each licence under a heading framed by lines of "=": the code's first, then the
# question bank's.
string(REGEX MATCHALL "=+\n[^\n]+\n=+\n\n" headings "${text}")
list(LENGTH headings count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "${LICENSE}: expected two licence headings, found ${count}")
endif()
list(GET headings 0 first)
list(GET headings 1 second)
string(FIND "${text}" "${first}" firstAt)
string(FIND "${text}" "${second}" secondAt)
string(LENGTH "${first}" firstLength)
string(LENGTH "${second}" secondLength)
math(EXPR mitStart "${firstAt} + ${firstLength}")
math(EXPR mitLength "${secondAt} - ${mitStart}")
math(EXPR ccStart "${secondAt} + ${secondLength}")
string(SUBSTRING "${text}" ${mitStart} ${mitLength} mit)
string(SUBSTRING "${text}" ${ccStart} -1 cc)

# A licence text as the format wants it: every line indented by one space, an empty one as " .".
function(indent body out)
  string(STRIP "${body}" body)
  string(REPLACE "\n\n" "\n.\n" body "${body}")
  string(REPLACE "\n" "\n " body "${body}")
  set(${out} " ${body}" PARENT_SCOPE)
endfunction()
indent("${mit}" mitBody)
indent("${cc}" ccBody)

file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ikt-kviz

Files: *
Copyright: 2026 The ikt-kviz developers
License: MIT

Files: engine/content/*
Copyright: 2026 The ikt-kviz developers
License: CC-BY-4.0

License: MIT
${mitBody}

License: CC-BY-4.0
${ccBody}
")

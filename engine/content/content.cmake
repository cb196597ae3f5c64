# The built-in questions: one UTF-8 file per topic, checked and turned into a constant table of
# Windows-1250 texts at build time. A fault in a file fails the build with its file and line.
# Included from engine/CMakeLists.txt, so that the generated source belongs to ikt_engine's folder.
set(IKT_TOPIC_FILES)
foreach(topic m1_1 m1_2 m1_3 m1_4 m1_5 m1_6)
  list(APPEND IKT_TOPIC_FILES ${CMAKE_CURRENT_LIST_DIR}/${topic}.txt)
endforeach()
set(IKT_CONTENT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/question_content.cpp)

# bank-compile runs on this machine: in a cross build, the one built for it (cmake/host_tools.cmake).
if(CMAKE_CROSSCOMPILING)
  set(bank_compile ${IKT_HOST_BANK_COMPILE})
  set(bank_compile_depends host_tools ${IKT_HOST_BANK_COMPILE})
else()
  set(bank_compile bank-compile)
  set(bank_compile_depends bank-compile)
endif()

add_custom_command(
  OUTPUT ${IKT_CONTENT_SOURCE}
  COMMAND ${bank_compile} --output ${IKT_CONTENT_SOURCE} ${IKT_TOPIC_FILES}
  DEPENDS ${bank_compile_depends} ${IKT_TOPIC_FILES}
  COMMENT "Checking and compiling the question bank"
  VERBATIM)

target_sources(ikt_engine PRIVATE ${IKT_CONTENT_SOURCE})

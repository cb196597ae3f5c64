# The web build's test programs run under Node (the toolchain file's emulator). They read their
# fixtures from the machine's own files (NODERAWFS), see the environment Node was started with
# (a replay's seed and length) and grow their memory as a native program's heap would.
set(IKT_NODE_ENVIRONMENT_JS ${CMAKE_CURRENT_LIST_DIR}/node_environment.js)

function(ikt_node_test_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                      "SHELL:--pre-js ${IKT_NODE_ENVIRONMENT_JS}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${IKT_NODE_ENVIRONMENT_JS})
endfunction()

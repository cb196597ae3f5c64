# GoogleTest for a cross build: Debian installs it built for this machine only, so it is built
# here from its source package, with the cross compiler; it names its targets as find_package
# does (GTest::gtest, GTest::gtest_main).
set(IKT_GOOGLETEST_SOURCE /usr/src/googletest/googletest)
if(NOT EXISTS ${IKT_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing from ${IKT_GOOGLETEST_SOURCE}: "
                      "install Debian's googletest package")
endif()
set(INSTALL_GTEST OFF)
add_subdirectory(${IKT_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The tools a cross build runs while it builds (bank-compile, which turns engine/content into a
# C++ source), built from the same sources for this machine, into <build>/host. The host build is
# a build step of the cross build, run on every build, so that a changed tool is rebuilt before
# it compiles the bank again. IKT_HOST_BANK_COMPILE is the program it makes.
include(ExternalProject)

set(host_dir ${PROJECT_BINARY_DIR}/host)
set(IKT_HOST_BANK_COMPILE ${host_dir}/tools/bank-compile)

ExternalProject_Add(host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_dir}
  PREFIX ${host_dir}/external
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DIKT_WERROR=${IKT_WERROR} -DIKT_HOST_TOOLS_ONLY=ON
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${IKT_HOST_BANK_COMPILE}
  INSTALL_COMMAND "")

# qv_include_root(<target> <paths...>)
# The target's own include root: the folder include/<target> of the build tree, holding a symbolic link
# to each of paths (folders or single headers, relative to the project root) under the same relative
# path, so that #include "engine/fold.h" keeps its form. The root is a public include directory of the
# target (an interface one for an interface library): only the target and what links it, directly or
# through its dependencies, reach those headers, and a use against the layer rule does not compile.
function(qv_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(path ${ARGN})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      message(FATAL_ERROR "qv_include_root(${target}): no ${path} in the project")
    endif()
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# qv_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; its cases are registered with CTest one by one. Tests run on Qt's
# offscreen platform and find the program directory through QV_PROGRAM_DIR.
function(qv_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The environment goes through a runner: a list given to gtest_discover_tests as ENVIRONMENT reaches
  # the tests cut to its first entry. The runner serves the discovery run as well.
  # Scratch files go to a temporary directory of the build tree, so that two builds' test runs (plain and
  # sanitizer, or two checkouts) never share a scratch directory.
  set(env QT_QPA_PLATFORM=offscreen QV_PROGRAM_DIR=${QV_PROGRAM_DIR} QV_SOURCE_DIR=${PROJECT_SOURCE_DIR}
          TMPDIR=${QV_TEST_TMPDIR})
  if(QV_SANITIZE)
    # Leaks inside the system's font libraries are not the program's; see cmake/lsan.supp.
    list(APPEND env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp
                    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# qv_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(qv_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY QV_BENCHMARKS ${name})
endfunction()

# qv_add_program(<name> SOURCES <files...> LIBS <targets...>): a program of the product, built into the
# program directory.
function(qv_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QV_PROGRAM_DIR})
endfunction()

# qv_library(<target> [LIBS <public deps...>] [TEST_LIBS <extra test deps...>])
# The library of one folder: every *.cpp of the folder, with the folder as its include root
# (qv_include_root). Its tests: one executable per tests/*_test.cpp,
# named <target>_<file stem>, each linked with the library, with TEST_LIBS and with the folder's test
# support (tests/support/*.cpp, when present). The fuzzing build makes the library only.
function(qv_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  qv_include_root(${target} ${folder})
  if(QV_FUZZ)
    return()
  endif()

  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  set(support_lib "")
  if(support)
    add_library(${target}_testsupport STATIC ${support})
    target_link_libraries(${target}_testsupport PUBLIC ${target} ${ARG_TEST_LIBS} GTest::gtest GTest::gmock)
    set(support_lib ${target}_testsupport)
  endif()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(stem ${t} NAME_WE)
    qv_add_test(${target}_${stem} SOURCES ${t} LIBS ${target} ${support_lib} ${ARG_TEST_LIBS})
  endforeach()
endfunction()

# qv_benchmarks(LIBS <deps...>): one benchmark executable per bench_*.cpp of the folder.
function(qv_benchmarks)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB benches CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp)
  foreach(b ${benches})
    get_filename_component(stem ${b} NAME_WE)
    qv_add_bench(${stem} SOURCES ${b} LIBS ${ARG_LIBS})
  endforeach()
endfunction()

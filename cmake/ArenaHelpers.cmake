# arena_test(NAME <exe> LABEL <area> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per area, registered with CTest under its label. Tests run
# offscreen, and each test in a fresh temporary home (tests/support/TestHome.h), so nothing
# touches the developer's settings and nothing one test or run wrote is seen by another.
function(arena_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE arena_options GTest::gtest GTest::gmock ${T_LIBS}
      arena_testsupport arena_testhome)
  target_compile_definitions(${T_NAME} PRIVATE
      ARENA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      ARENA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
      LABELS "${T_LABEL}"
      TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
endfunction()

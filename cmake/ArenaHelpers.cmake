# arena_test(NAME <exe> LABEL <area> SOURCES <files...> LIBS <targets...> [ARGS <args...>])
# One GoogleTest executable per area, registered with CTest under its label. Tests run
# offscreen and with their own HOME, so nothing touches the developer's settings.
function(arena_test)
  cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE arena_options GTest::gtest GTest::gmock ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE
      ARENA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      ARENA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS})
  set_tests_properties(${T_NAME} PROPERTIES
      LABELS "${T_LABEL}"
      TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${CMAKE_BINARY_DIR}/test-home/${T_NAME};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/${T_NAME}/.config;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-home/${T_NAME}/.cache;LANG=C.UTF-8")
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-home/${T_NAME})
endfunction()

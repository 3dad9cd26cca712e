# arena_test(NAME <exe> LABEL <area> SOURCES <files...> LIBS <targets...> [ARGS <args...>] [MANUAL])
# One GoogleTest executable per area, registered with CTest under its label (MANUAL: built but
# not registered). Tests run offscreen, and each test in a fresh temporary home
# (tests/support/TestHome.h), so nothing touches the developer's settings and nothing one test or
# run wrote is seen by another.
function(arena_test)
  cmake_parse_arguments(T "MANUAL" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE arena_options GTest::gtest GTest::gmock ${T_LIBS}
      arena_testsupport arena_testhome)
  target_compile_definitions(${T_NAME} PRIVATE
      ARENA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      ARENA_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(T_MANUAL)
    return() # built with the tests, run by hand or by a script, never by CTest
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS})
  set_tests_properties(${T_NAME} PROPERTIES
      LABELS "${T_LABEL}"
      TIMEOUT ${T_TIMEOUT}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
endfunction()

# arena_test_uses(<test> <targets...>)
# The test runs these programs or loads these libraries as they are built: they build before it,
# where this build has them.
function(arena_test_uses test)
  foreach(built IN LISTS ARGN)
    if(TARGET ${built})
      add_dependencies(${test} ${built})
    endif()
  endforeach()
endfunction()

# arena_form_library(<target> <sources...>)
# A library of working forms: it builds on the page kit and the data module and is linked by
# the shell, never the other way round (arena_check_form_libraries enforces it).
function(arena_form_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC arena_pages arena_core Qt6::Widgets PRIVATE arena_options)
  set_property(GLOBAL APPEND PROPERTY ARENA_FORM_LIBRARIES ${target})
endfunction()

# Every target that `target` links, directly or through others.
function(arena_linked_targets target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct interface)
      # $<LINK_ONLY:x> is how a static library passes on its private links.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib AND NOT lib MATCHES "-NOTFOUND$")
        list(APPEND queue ${lib})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure step when a form library reaches the shell: the shell creates and opens
# the forms, so a form that linked it back would close a cycle. Run once all folders are in.
function(arena_check_form_libraries)
  get_property(forms GLOBAL PROPERTY ARENA_FORM_LIBRARIES)
  foreach(form IN LISTS forms)
    arena_linked_targets(${form} linked)
    foreach(forbidden arena_shell arena_shell_tables)
      if(forbidden IN_LIST linked)
        message(FATAL_ERROR "${form} links ${forbidden}: form libraries must not depend on the shell")
      endif()
    endforeach()
  endforeach()
endfunction()

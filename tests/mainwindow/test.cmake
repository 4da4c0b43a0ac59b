# The program's entry runs in a process of its own: the probe is the executable's main with
# message boxes answered and the settled state reported.
add_executable(velin_entry_probe ${CMAKE_CURRENT_SOURCE_DIR}/mainwindow/probe/EntryProbe.cpp)
target_compile_options(velin_entry_probe PRIVATE -Wall -Wextra)
target_link_libraries(velin_entry_probe PRIVATE velin_testsupport)
add_dependencies(${TEST_NAME} velin_entry_probe velin_translations)
target_compile_definitions(${TEST_NAME} PRIVATE VELIN_ENTRY_PROBE="$<TARGET_FILE:velin_entry_probe>")

# The icon size follows the width of the desktop: the same program on virtual screens of the
# widths that decide it. No GL integration: the window needs none, and the driver leaves
# allocations behind that are not ours.
find_program(VELIN_XVFB_RUN xvfb-run)
if(VELIN_XVFB_RUN)
  foreach(width 1280 1440 1680)
    set(screen_test ${TEST_NAME}_screen${width})
    set(screen_env ${CMAKE_CURRENT_BINARY_DIR}/env/${screen_test})
    foreach(sub home config data cache runtime)
      file(MAKE_DIRECTORY ${screen_env}/${sub})
    endforeach()
    file(CHMOD ${screen_env}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    add_test(NAME ${screen_test}
      COMMAND ${VELIN_XVFB_RUN} -a -s "-screen 0 ${width}x1024x24"
        $<TARGET_FILE:${TEST_NAME}> iconSizeByScreen)
    set_tests_properties(${screen_test} PROPERTIES TIMEOUT 300 ENVIRONMENT
      "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;VELIN_SCREEN_WIDTH=${width};HOME=${screen_env}/home;XDG_CONFIG_HOME=${screen_env}/config;XDG_DATA_HOME=${screen_env}/data;XDG_CACHE_HOME=${screen_env}/cache;XDG_RUNTIME_DIR=${screen_env}/runtime;QT_LOGGING_RULES=qt.qpa.*=false")
  endforeach()
else()
  message(WARNING "xvfb-run was not found (package xvfb): the icon size is not tested on given screen widths")
endif()

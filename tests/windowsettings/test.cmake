# The window runs in processes of its own for the crash: the child is killed the hard way and
# started again on the same settings store and backup folder.
add_executable(velin_window_child ${CMAKE_CURRENT_SOURCE_DIR}/windowsettings/child/WindowChild.cpp)
target_compile_options(velin_window_child PRIVATE -Wall -Wextra)
target_link_libraries(velin_window_child PRIVATE velin_testsupport)
add_dependencies(${TEST_NAME} velin_window_child)
target_compile_definitions(${TEST_NAME} PRIVATE VELIN_WINDOW_CHILD="$<TARGET_FILE:velin_window_child>")

# The whole session on a real display: the window driven under Xvfb; under the offscreen
# platform of the first registration that function skips. A GNOME desktop gives Save As its
# standard keys Ctrl+Shift+S.
find_program(VELIN_XVFB_RUN xvfb-run)
if(VELIN_XVFB_RUN)
  # A store and backup folder of its own: the offscreen registration may run at the same time.
  set(x11_env ${CMAKE_CURRENT_BINARY_DIR}/env/${TEST_NAME}_x11)
  foreach(sub home config data cache runtime)
    file(MAKE_DIRECTORY ${x11_env}/${sub})
  endforeach()
  file(CHMOD ${x11_env}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  add_test(NAME ${TEST_NAME}_x11 COMMAND ${VELIN_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
    $<TARGET_FILE:${TEST_NAME}> realWindowRoundTrip)
  set_tests_properties(${TEST_NAME}_x11 PROPERTIES TIMEOUT 120 ENVIRONMENT
    "QT_QPA_PLATFORM=xcb;XDG_CURRENT_DESKTOP=GNOME;QT_XCB_GL_INTEGRATION=none;DBUS_SESSION_BUS_ADDRESS=disabled:;HOME=${x11_env}/home;XDG_CONFIG_HOME=${x11_env}/config;XDG_DATA_HOME=${x11_env}/data;XDG_CACHE_HOME=${x11_env}/cache;XDG_RUNTIME_DIR=${x11_env}/runtime;QT_LOGGING_RULES=qt.qpa.*=false")
endif()

# The drag runs through the X11 platform's own drag and drop, so a second registration runs the
# program on a virtual display; under the offscreen platform of the first one it skips.
find_program(VELIN_XVFB_RUN xvfb-run)
if(VELIN_XVFB_RUN)
  add_test(NAME ${TEST_NAME}_x11 COMMAND ${VELIN_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${TEST_NAME}>)
  # No GL integration and no session bus: the drag needs neither, and both leave allocations
  # behind that are not ours.
  set_tests_properties(${TEST_NAME}_x11 PROPERTIES TIMEOUT 120 ENVIRONMENT
    "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;DBUS_SESSION_BUS_ADDRESS=disabled:;HOME=${TEST_ENV_DIR}/home;XDG_CONFIG_HOME=${TEST_ENV_DIR}/config;XDG_DATA_HOME=${TEST_ENV_DIR}/data;XDG_CACHE_HOME=${TEST_ENV_DIR}/cache;XDG_RUNTIME_DIR=${TEST_ENV_DIR}/runtime;QT_LOGGING_RULES=qt.qpa.*=false")
endif()

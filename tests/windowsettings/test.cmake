# The window runs in processes of its own for the crash: the child is killed the hard way and
# started again on the same settings store and backup folder.
add_executable(velin_window_child ${CMAKE_CURRENT_SOURCE_DIR}/windowsettings/child/WindowChild.cpp)
target_compile_options(velin_window_child PRIVATE -Wall -Wextra)
target_link_libraries(velin_window_child PRIVATE velin_testsupport)
add_dependencies(${TEST_NAME} velin_window_child)
target_compile_definitions(${TEST_NAME} PRIVATE VELIN_WINDOW_CHILD="$<TARGET_FILE:velin_window_child>")

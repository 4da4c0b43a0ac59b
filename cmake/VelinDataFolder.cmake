# A folder of drawings with its "config.xml" that the program finds beside its application
# folder (library, templates): copied where the program of the build tree looks, and
# installed beside "bin". A build tree whose programs look into the source tree itself needs
# no copy.
function(velin_data_folder name)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.vln)
  list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/config.xml)
  set(target_dir ${VELIN_RUN_TREE}/${name})
  set(copies)
  get_filename_component(real_source ${CMAKE_CURRENT_SOURCE_DIR} REALPATH)
  get_filename_component(real_target ${target_dir} REALPATH)
  if(NOT real_source STREQUAL real_target)
    foreach(source IN LISTS files)
      get_filename_component(file_name ${source} NAME)
      add_custom_command(OUTPUT ${target_dir}/${file_name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${target_dir}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_dir}/${file_name}
        DEPENDS ${source}
        VERBATIM)
      list(APPEND copies ${target_dir}/${file_name})
    endforeach()
  endif()
  add_custom_target(velin_${name} ALL DEPENDS ${copies})
  # The editor started from the build tree finds them even when only it was built.
  add_dependencies(ve-lin velin_${name})
  install(FILES ${files} DESTINATION ${name})
endfunction()

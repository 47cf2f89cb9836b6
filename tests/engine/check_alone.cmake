# Fails when the engine's tests reach into the project: a library of src/project among the
# libraries test_engine links (LIBS, ";"-separated, the whole chain), or a source of SOURCES that
# includes a header of src/project or builds a ProjectState.
foreach(lib IN LISTS LIBS)
  if(lib MATCHES "^terval_project")
    message(FATAL_ERROR "test_engine links ${lib}, a library of the project")
  endif()
endforeach()
foreach(source IN LISTS SOURCES)
  file(STRINGS ${source} lines REGEX "#include \"project/|ProjectState")
  if(lines)
    list(JOIN lines "\n" shown)
    message(FATAL_ERROR "${source} reaches into the project:\n${shown}")
  endif()
endforeach()

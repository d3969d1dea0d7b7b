// Keeps a library buildable while its folder has no source of its own yet.

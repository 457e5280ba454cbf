// The one source of the targets that exist only to carry a precompiled header.

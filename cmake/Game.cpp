// The one source of the shared game library of the sanitized builds, which is made of whole archives.

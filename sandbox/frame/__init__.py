"""Servers, certificates and test controls that all services share."""
